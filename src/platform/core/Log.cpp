/*
 * Sends every line through one spdlog logger, built on first use and shared by all the functions
 * here.
 */
#include "platform/core/Log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made{"quillmere", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
        made.set_pattern("[%H:%M:%S.%e] %^%l%$: %v");
        made.set_level(spdlog::level::info);
        // Warnings and errors are written out at once, so they are not lost in a buffer.
        made.flush_on(spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

namespace Log {

// The text goes in as an argument, so braces in it are not read as placeholders.
void Info(std::string_view text) { Logger().info("{}", text); }
void Warning(std::string_view text) { Logger().warn("{}", text); }
void Error(std::string_view text) { Logger().error("{}", text); }
void SetQuiet(bool quiet) { Logger().set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

}  // namespace Log
