/*
 * Validates the tell-a-friend form and turns it into a referral link. Each text is trimmed and
 * checked against emptiness and its placeholder, then percent-encoded into the taf1 to taf6 query
 * values on the site host. The finished address goes to the launcher.
 */
#include "online/TellAFriend.hpp"

#include "engine/PositionText.hpp"

namespace online {

std::optional<std::string_view> CheckEmailAddresses(const TellAFriendForm& f) {
    const std::string_view mine = engine::Trim(f.YourEmail), friends = engine::Trim(f.FriendEmail);
    // Equality is tested first, so two blank or two identical addresses (after trimming) get this
    // message before any shape check.
    if (mine == friends) return "Please Enter Distinct Email Addresses";
    if (mine.find('@') == std::string_view::npos || friends.find('@') == std::string_view::npos)
        return "Please Enter Proper Email Address";
    if (mine.find('.') == std::string_view::npos || friends.find('.') == std::string_view::npos)
        return "Please Enter Proper Email Address";
    return std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // The byte is taken as unsigned so that bytes of 0x80 and above index Hex with 8 to 15,
        // never a negative value; 0xC3 becomes "%C3" and a space becomes "%20".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        }
    }
    return out;
}

std::string ReferralAddress(const TellAFriendForm& f, const Hosts& hosts) {
    // The product's home address is itself a query value, so its ':' and '/' are encoded as %3A
    // and %2F.
    const std::string product = "http://" + std::string(hosts.Product) + "/";
    return "http://" + std::string(hosts.Site) +
           "/qzms-refer-a-friend.php?taf1=" + PercentEncode(engine::Trim(f.YourName)) +
           "&taf2=" + PercentEncode(engine::Trim(f.YourEmail)) + "&taf3=" + PercentEncode(engine::Trim(f.Message)) +
           "&taf4=" + PercentEncode(engine::Trim(f.FriendName)) +
           "&taf5=" + PercentEncode(engine::Trim(f.FriendEmail)) + "&taf6=" + PercentEncode(product);
}

std::optional<std::string_view> SubmitTellAFriend(const TellAFriendForm& f, app::UrlLauncher& launcher,
                                                  const Hosts& hosts) {
    const std::array<std::pair<const std::string*, std::string_view>, 5> checks{{
        {&f.YourName, "Please Enter Your Name"},
        {&f.YourEmail, "Please Enter Your Email"},
        {&f.Message, "Please Enter Your Message"},
        {&f.FriendName, "Please Enter Your Friend's Name"},
        {&f.FriendEmail, "Please Enter Your Friend's Email"},
    }};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const std::string_view text = engine::Trim(*checks[i].first);
        // Index i picks both the field and its placeholder, so checks must stay in the order of
        // TellAFriendPlaceholders. " Your Name " trims to the placeholder and fails just as an
        // empty name does. The first failure returns before the launcher is reached.
        if (text.empty() || text == TellAFriendPlaceholders[i]) return checks[i].second;
    }
    launcher.OpenUrl(ReferralAddress(f, hosts));
    return std::nullopt;
}

}  // namespace online
