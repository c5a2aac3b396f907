#!/usr/bin/env bash
# The speaker in a real window: two half notes played through SDL's disk audio driver come
# out at their pitch (within 2 %), each sounding for 7/8 of its length with silence after.
source "$E2E_LIB"

RATE_HZ=44100
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_WORK/tone.raw

e2e_install e2e_audio_tone TONE.EXE
e2e_start TONE.EXE
e2e_window TONE
e2e_wait_exit "$E2E_PID" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "the tone program ended with status $E2E_STATUS"
[ -s "$SDL_DISKAUDIOFILE" ] || e2e_fail "no samples were written"
cp "$SDL_DISKAUDIOFILE" "$E2E_SHOTS/tone.raw"

# stretch FROM_S LENGTH_S: "<rising zero crossings a second> <samples not zero>" over that
# stretch, timed from the first sound.
stretch() {
  sox -t raw -r "$RATE_HZ" -e signed -b 16 -c 1 "$SDL_DISKAUDIOFILE" -t dat - \
    silence 1 0.001 1% trim "$1" "$2" 2> /dev/null |
    awk -v length_s="$2" '!/^;/ { if (last < 0 && $2 > 0) rises++; if ($2 != 0) loud++; last = $2 }
      END { printf "%.1f %d\n", rises / length_s, loud }'
}

# expect_pitch FROM_S LENGTH_S HZ WHAT
expect_pitch() {
  local hz loud
  read -r hz loud < <(stretch "$1" "$2")
  awk -v got="$hz" -v want="$3" 'BEGIN { exit !(got >= want * 0.98 && got <= want * 1.02) }' ||
    e2e_fail "$4 sounds at $hz Hz, not $3 Hz within 2 % (samples in $E2E_SHOTS/tone.raw)"
  e2e_log "$4: $hz Hz (want $3)"
}

# A half note at tempo 120 lasts a second: 0.875 s of sound, then 0.125 s of silence.
expect_pitch 0.05 0.75 440 "A of octave 3"
read -r _ loud < <(stretch 0.89 0.09)
[ "$loud" = 0 ] || e2e_fail "the eighth after the first note is not silent ($loud samples)"
expect_pitch 1.05 0.75 880 "A of octave 4"
