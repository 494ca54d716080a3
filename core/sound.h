#pragma once
// The game's one way to make a sound: Sound(code, count).
//
// Codes below 49 are wave sounds played `count` times, each to its end before
// the caller goes on. Codes 49..63 select music (49 stops it); the player
// honours the music option itself. A real player may let window events run
// while a wave plays, so whoever calls Sound must be ready for a click to
// arrive meanwhile.
#include <cstdint>

#include "core/cards.h"

namespace tarvello {

namespace sound {
// Wave sounds.
inline constexpr int kCard = 0;          // "card.wav": a card is played or discarded
inline constexpr int kNapoleonSide = 1;  // "nap.wav": a face card to the Napoleon's side
inline constexpr int kAlliedSide = 2;    // "ren.wav": a face card to the allies
inline constexpr int kReveal = 3;        // "hakkaku.wav": the adjutant card is played
inline constexpr int kFirstMusic = 49;   // codes from here on select music
// Music.
inline constexpr int kMusicStop = 49;
// The role tune of a role code (see Role): 50 + role.
inline constexpr int kRoleMusicBase = 50;
constexpr int roleMusic(int role) { return kRoleMusicBase + role; }
inline constexpr int kRoleAlliedMusic = roleMusic(kAllied);
inline constexpr int kRoleAdjutantMusic = roleMusic(kAdjutant);
inline constexpr int kRoleNapoleonMusic = roleMusic(kNapoleonRole);
inline constexpr int kRoleAlliedVsSoloMusic = roleMusic(kAlliedVsSolo);
inline constexpr int kRoleSoloNapoleonMusic = roleMusic(kSoloNapoleon);
inline constexpr int kWinMusic = 61;
inline constexpr int kLoseMusic = 62;
inline constexpr int kCompleteWinMusic = 63;  // all twenty face cards taken
}  // namespace sound

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Sound(int code, int count) = 0;
};

// Plays nothing; for tools and tests that do not listen.
class SilentSound final : public SoundSink {
public:
    void Sound(int, int) override {}
};

}  // namespace tarvello
