"""Lucky Door's payoffs: RareL pays small gains with rare large losses, RareG is its mirror image.

Over series 1 both doors sum to nothing, which shows a taste for frequent gains on its own.
Over series 2 RareG earns 5 coins a trial and RareL loses as many.
"""

import random

from svg import asset

SMALL = [10, 20, 20, 30] * 8
LARGE = {1: [70, 80, 80, 90] * 2, 2: [90, 100, 110, 120] * 2}

for series, large in LARGE.items():
    shuffled = random.Random(series).sample
    rare_loss = SMALL + [-coins for coins in large]
    columns = shuffled(rare_loss, 40), shuffled([-coins for coins in rare_loss], 40)
    rows = "".join(f"{left},{right}\n" for left, right in zip(*columns))
    asset(f"LuckyDoor/payoffs{series}.csv").write_text("RareL,RareG\n" + rows)
