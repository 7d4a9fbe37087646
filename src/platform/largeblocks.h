#pragma once

// Blocks of memory from a moderate size up go back to the system as soon as they are freed. Left to
// itself, glibc raises that size after the first large block is freed, up to 32 MB, and from then on
// serves large blocks from pools that keep what is freed: the passing copies of a big page, at its
// opening and at every refresh of a live pane, then stay, counted as the program's.
void returnLargeBlocksWhenFreed();
