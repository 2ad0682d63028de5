/*
 * Parses the options and runs the app, returning the parser's exit code, 0 after a normal run or 1
 * after a logged exception.
 */
#include "app/app.h"
#include "base/log.h"

int main(int argc, char** argv) {
    const auto parsed = vq::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    try {
        vq::App(std::get<vq::Options>(parsed)).Run();
        return 0;
    } catch (const std::exception& error) {
        vq::Log::Error("{}", error.what());
        return 1;
    }
}
