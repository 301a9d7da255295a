// The tell-a-friend form on any five texts: the referral address has exactly
// the keys taf1 to taf6 in order, each value decodes back to its trimmed
// text, and the form is sent exactly when its checks pass.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.hpp"
#include "app/Platform.hpp"
#include "engine/PositionText.hpp"
#include "online/TellAFriend.hpp"

namespace {

class RecordingLauncher : public app::UrlLauncher {
public:
    std::vector<std::string> Opened;
    void OpenUrl(const std::string& address) override { Opened.push_back(address); }
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not what the encoder writes
}

// The decoded value, requiring the encoder's own form: unreserved
// characters as they are, everything else as %XX in upper case.
std::string Decode(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '%') {
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '.' || c == '_' || c == '~';
            fuzz::Require(unreserved, "only unreserved characters stand as they are");
            out += c;
            continue;
        }
        fuzz::Require(i + 2 < value.size(), "a percent sign has two digits after it");
        const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
        fuzz::Require(high >= 0 && low >= 0, "percent digits are upper-case hexadecimal");
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    // Separated by NUL, so that the texts may hold line ends.
    fuzz::Fields fields(data, size, '\0');
    online::TellAFriendForm form;
    const std::string* texts[] = {&form.YourName, &form.YourEmail, &form.Message, &form.FriendName, &form.FriendEmail};
    for (std::string* text : {&form.YourName, &form.YourEmail, &form.Message, &form.FriendName, &form.FriendEmail})
        *text = fields.Next();

    const online::Hosts& hosts = online::DefaultHosts;
    const std::string address = online::ReferralAddress(form, hosts);
    const std::string page = "http://" + std::string(hosts.Site) + "/qzms-refer-a-friend.php?";
    Require(address.starts_with(page), "the address is the referral page's");
    std::string_view query = std::string_view(address).substr(page.size());
    std::vector<std::string_view> pairs;
    while (true) {
        const std::size_t amp = query.find('&');
        pairs.push_back(query.substr(0, amp));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    Require(pairs.size() == 6, "exactly six query values");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string key = "taf" + std::to_string(i + 1) + "=";
        Require(pairs[i].starts_with(key), "the keys are taf1 to taf6 in order");
        const std::string value = Decode(pairs[i].substr(key.size()));
        const std::string expected =
            i < 5 ? std::string(engine::Trim(*texts[i])) : "http://" + std::string(hosts.Product) + "/";
        Require(value == expected, "each value decodes back to its text");
    }

    RecordingLauncher launcher;
    const std::optional<std::string_view> refused = online::SubmitTellAFriend(form, launcher, hosts);
    if (refused) {
        Require(launcher.Opened.empty(), "a refused form opens nothing");
        Require(refused->starts_with("Please Enter"), "a refused form says what to enter");
    } else {
        Require(launcher.Opened == std::vector<std::string>{address}, "a sent form opens its address once");
    }
    if (const auto problem = online::CheckEmailAddresses(form))
        Require(*problem == "Please Enter Distinct Email Addresses" || *problem == "Please Enter Proper Email Address",
                "an address check gives one of its messages");
    return 0;
}
