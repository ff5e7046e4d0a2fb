# The first engine's results in an XBoard debug log: prints wins, draws, losses and losses on time.
# Its colour comes from each "New game (n): first-second (w|b)" line, the result from the next result line;
# a lost game whose comment speaks of time or a flag is a loss on time.
/^New game \([0-9]+\):/ { white = ($NF == "(w)") }
/>first : result / {
  if ($5 == "1/2-1/2") draws++
  else if (($5 == "1-0") == white) wins++
  else { losses++; if (tolower($0) ~ /time|flag/) onTime++ }
}
END { print wins + 0, draws + 0, losses + 0, onTime + 0 }
