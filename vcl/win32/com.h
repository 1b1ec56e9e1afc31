#pragma once

// Starts COM on this thread, a single-threaded apartment, for the text services and UI Automation,
// unless it is started already: at the first need, since loading it would delay the first window.
void StartCom();
// Ends COM on this thread if StartCom started it; the application does, as it ends.
void EndCom();
