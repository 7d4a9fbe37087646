#pragma once

// What a burst of large passing work freed, such as a live pane's copies of a big page at each refresh,
// partly stays with the allocator's pools, and with the browser engine's. Given back to the system on
// another thread once no such work has come for a moment, so that a key typed meanwhile never waits.
void giveBackFreedMemorySoon();
