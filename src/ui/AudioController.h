#pragma once

namespace zk {

class AudioSource;
class Game;

// The game's sounds on one audio source, each behind its switch in the game's settings.
class AudioController {
 public:
  static constexpr const char* soundList[5] = {"dice", "payment", "build", "destroy",
                                               "payment_gold"};
  explicit AudioController(AudioSource& source) : source(source) {}
  void PlayDiceRoll(const Game& game);
  void PlayPayment(const Game& game);
  void PlayBuildHouse(const Game& game);
  void PlayDestroyHouse(const Game& game);

 private:
  void play(int clip);
  AudioSource& source;
};

}  // namespace zk
