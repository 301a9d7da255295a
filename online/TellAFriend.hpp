#pragma once
// The tell-a-friend form of the closing window: its checks and the referral
// address it opens.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "online/Pages.hpp"

namespace online {

// Your name, your email, your message, friend's name, friend's email.
struct TellAFriendForm {
    std::string YourName, YourEmail, Message, FriendName, FriendEmail;
};

inline constexpr std::array<std::string_view, 5> TellAFriendPlaceholders{
    "Your Name", "Your Email Address", "Your Message", "Friend's Name", "Friend's Email Address"};

inline constexpr std::string_view EmailSpaceMessage = "Email Address Cannot Contain Space";

// The window's own checks on the trimmed texts, in order: distinct
// addresses, then an at sign and a full stop in each.
std::optional<std::string_view> CheckEmailAddresses(const TellAFriendForm& form);

// Percent-encoding of a query value: UTF-8 bytes, the unreserved characters
// of RFC 3986 kept.
std::string PercentEncode(std::string_view text);

// The referral page's address for a form.
std::string ReferralAddress(const TellAFriendForm& form, const Hosts& hosts = DefaultHosts);

// Checks the five texts in order (empty or still the placeholder fails) and,
// when all pass, opens the referral address. Returns the failed check's
// message.
std::optional<std::string_view> SubmitTellAFriend(const TellAFriendForm& form, app::UrlLauncher& launcher,
                                                  const Hosts& hosts = DefaultHosts);

}  // namespace online
