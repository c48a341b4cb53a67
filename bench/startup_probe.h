#pragma once

#include <memory>

namespace bench {

class PaintWatch;

// Turns a program into a start-up probe: its event loop ends once both of its windows have
// painted, and it prints its peak resident set size. With BENCH_INVENTORY set it also prints what
// the process has loaded and opened at that moment. Make it right after the QApplication.
class StartupProbe {
  public:
    StartupProbe();
    ~StartupProbe();
    StartupProbe(const StartupProbe&) = delete;
    StartupProbe& operator=(const StartupProbe&) = delete;

    // Runs the event loop in place of QApplication::exec().
    int exec();

  private:
    std::unique_ptr<PaintWatch> watch_;
    bool inventory_;
};

}  // namespace bench
