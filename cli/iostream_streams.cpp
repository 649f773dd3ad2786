// Kept apart from the converter so the program, which uses C stdio, links no
// iostreams.
#include "convert_cli.h"

#include <istream>
#include <ostream>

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
        return static_cast<bool>(std::getline(m_in, line));
    }
    void Out(std::string_view text) override { m_out << text; }
    void Err(std::string_view text) override { m_err << text; }

private:
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace

int RunConvertCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    IostreamStreams streams(in, out, err);
    const int status = RunConvertCli(args, streams);
    out.flush();
    return status;
}

} // namespace mensor::cli
