#!/usr/bin/env bash
# Makes the pictures under docs/screenshots/ with the game's own --screenshot mode: each is a
# seeded game played by the simulator's driver up to the moment shown, drawn offscreen.
#   tools/make_screenshots.sh [path/to/zelkaro]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/src/app/zelkaro}"
out=docs/screenshots
mkdir -p "$out"
# A data folder of its own, so that no saved game or preference of the user's shows.
if [ -z "${ZELKARO_HOME:-}" ]; then
  ZELKARO_HOME="$(mktemp -d)"
  trap 'rm -rf "$ZELKARO_HOME"' EXIT
fi
export ZELKARO_HOME

shot() {  # name size language extra options...
  local name=$1 size=$2 lang=$3
  shift 3
  "$game" --screenshot "$out/$name.png" --size "$size" --lang "$lang" "$@"
  echo "$out/$name.png"
}

portrait=720x1280
landscape=1280x720
shot menu-en-landscape $landscape en --scene 0
shot menu-hi-portrait $portrait hi --scene 0
shot settings-en-portrait $portrait en --scene 3
shot settings-tr-landscape $landscape tr --scene 3
shot rules-de-portrait $portrait de --scene 2
shot rules-hi-landscape $landscape hi --scene 2
shot board-world-en-portrait $portrait en --seed 2 --show midgame
shot board-world-tr-landscape $landscape tr --seed 2 --show midgame
shot board-world-hi-landscape $landscape hi --seed 4 --show midgame
shot board-vasteria-en-landscape $landscape en --seed 3 --edition vasteria --show midgame
shot board-vasteria-tr-portrait $portrait tr --seed 5 --edition vasteria --show midgame
shot board-vasteria-hi-portrait $portrait hi --seed 3 --edition vasteria --show midgame
shot deed-en-landscape $landscape en --seed 2 --turns 60 --show Deed
shot deed-hi-portrait $portrait hi --seed 2 --turns 60 --show Deed
shot buy-en-portrait $portrait en --seed 1 --turns 3 --show buy
shot buy-tr-landscape $landscape tr --seed 1 --turns 3 --show buy
shot buy-hi-landscape $landscape hi --seed 1 --turns 3 --show buy
shot jail-en-portrait $portrait en --seed 3 --show JailView
shot jail-tr-landscape $landscape tr --seed 3 --show JailView
shot jail-hi-portrait $portrait hi --seed 3 --show JailView
shot pending-en-landscape $landscape en --seed 2 --show PendingView
shot pending-tr-portrait $portrait tr --seed 2 --show PendingView
shot end-en-landscape $landscape en --seed 1 --players 2 --show end
shot end-hi-portrait $portrait hi --seed 1 --players 2 --show end
shot end-tr-portrait $portrait tr --seed 1 --players 2 --show end
shot ranking-en-landscape $landscape en --seed 1 --players 2 --show EndView
shot ranking-hi-portrait $portrait hi --seed 1 --players 2 --show EndView
shot handover-en-landscape $landscape en --seed 2 --show HandOverView
shot handover-tr-portrait $portrait tr --seed 2 --turns 12 --show HandOverView
shot log-en-portrait $portrait en --seed 2 --turns 30 --show log
shot log-de-landscape $landscape de --seed 2 --turns 30 --show log
shot auction-en-landscape $landscape en --seed 1 --show AuctionView
shot auction-tr-portrait $portrait tr --seed 1 --show AuctionView
shot trade-en-portrait $portrait en --seed 2 --show SwapAcceptView
shot trade-hi-landscape $landscape hi --seed 2 --show SwapAcceptView
shot computer-build-en-landscape $landscape en --seed 2 --bots 3 --show BotBuildView
shot computer-build-hi-portrait $portrait hi --seed 4 --bots 3 --show BotBuildView
shot computer-raise-tr-portrait $portrait tr --seed 2 --bots 3 --show raising
shot computer-raise-en-landscape $landscape en --seed 3 --bots 3 --show raising
