#pragma once
// The reward of a watched rewarded advert, paid by the backend.

#include <functional>
#include <string>
#include <string_view>

namespace mq {
class Component;
}
class BackendRequests;

/// What the player reads when the backend refuses an advert's reward (its daily cap is reached).
constexpr const char* kAdvertRewardRefused = "That's all the video rewards here for now. Come back later for more!";

/// Asks the backend to pay the reward of an advert watched at `reason` (model::advert_reward)
/// and mirrors its reply: `paid` runs once the backend's user has replaced the device's. The
/// claim carries an id of its own, and the connection popup's retry sends it again under that
/// id, so that it is paid once; its other answers leave the reward unpaid (play offline goes
/// to the offline menu). A claim that the backend refuses opens a notice that says so instead,
/// and nothing is paid. Nothing is sent without a signed-in user, or once `owner` is gone.
void ClaimAdvertReward(mq::Component& owner, BackendRequests& requests, std::string_view reason,
                       std::function<void()> paid);

/// Asks the backend to pay the doubling video's coins of the result of `resultId`, which it paid
/// itself, and mirrors its reply: `paid` gets the coins paid once the backend's user has replaced
/// the device's. Sent and retried as an advert's reward is, under one id of its own, and kept
/// (model::pending_doublings) until the backend answers it: one left unanswered when the
/// player goes offline, or the game stops, is sent after the next login.
void ClaimDoubledResult(mq::Component& owner, BackendRequests& requests, const std::string& resultId,
                        std::function<void(int)> paid);
