/*
 * Reports a link by its name and then opens its address, each step skipped when its string is
 * empty.
 */
#include "services/LinkTo.h"

#include "frame/AllAnalytics.h"
#include "platform/host/Device.h"

void LinkTo::OpenTrimmed(const std::string& link) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = link.find_first_not_of(kBlanks);
    // A string of blanks alone opens nothing; past this check the search from the end must find a
    // character too.
    if (first == std::string::npos) return;
    // For two blanks, "ab" and a blank, first is 2 and last is 3, so 2 characters are kept.
    Device::OpenUrl(link.substr(first, link.find_last_not_of(kBlanks) - first + 1));
}

void LinkTo::GoTo() {
    if (!_linkName.empty()) {
        if (AllAnalytics* analytics = AllAnalytics::instance) analytics->WentThroughLink(_linkName);
    }
    if (!_link.empty()) OpenTrimmed(_link);
}
