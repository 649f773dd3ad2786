// Kept apart from the converter so the program, which uses C stdio, links no
// iostreams.
#include "cli/convert_cli.h"

#include <istream>
#include <ostream>
#include <string>

namespace mensor::cli {

namespace {

class IostreamStreams final : public CliStreams
{
public:
    IostreamStreams(std::istream& in, std::ostream& out, std::ostream& err)
        : m_in(in), m_out(out), m_err(err)
    {}

    bool ReadLine(std::string& line) override
    {
        if (!m_failure.empty())
            return false;
        if (std::getline(m_in, line))
            return true;
        if (m_in.bad())
            m_failure = "read error";
        return false;
    }
    void Out(std::string_view text) override
    {
        if (m_failure.empty() && !(m_out << text))
            m_failure = "write error";
    }
    void Err(std::string_view text) override { m_err << text; }
    std::string Finish() override
    {
        if (m_failure.empty() && !m_out.flush())
            m_failure = "write error";
        return m_failure;
    }

private:
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_failure; // the streams carry no reason, only that they failed
};

} // namespace

int RunConvertCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    IostreamStreams streams(in, out, err);
    return RunConvertCli(args, streams);
}

} // namespace mensor::cli
