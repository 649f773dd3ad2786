#pragma once

#include "cli/convert_cli.h"

#include <memory>
#include <string>

namespace mensor::cli {

// The converter's streams on the process's standard input, output and error
// (cli/console.h). Output waits in a buffer until input would block, so a
// batch pays one write per buffer, while a program feeding lines one by one
// still gets each answer before it sends the next line; the buffer holds
// whole lines only. Finish closes standard output. A run ended by Ctrl+C
// fails with "interrupted".
class StdioStreams final : public CliStreams
{
public:
    bool ReadLine(std::string& line) override;
    void Out(std::string_view text) override;
    void Err(std::string_view text) override;
    std::string Finish() override;

private:
    bool Flush();                                              // false once writing has failed
    void Fail(std::string_view what, std::string_view reason); // keeps the first failure only

    static constexpr std::size_t kInputSize = 1 << 16;
    static constexpr std::size_t kOutputSize = 1 << 16;
    std::string m_output;            // whole lines not yet written
    std::unique_ptr<char[]> m_input; // allocated on the first line read
    std::size_t m_begin = 0;         // unread input is [m_begin, m_end)
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_wrote = false;
    bool m_finished = false;
    std::string m_failure; // "read error: ..." or "write error: ..."
};

} // namespace mensor::cli
