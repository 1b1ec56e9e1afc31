#pragma once

// Starts COM on this thread, a single-threaded apartment, for the text services and UI Automation,
// unless it is started already: at the first need, since loading it would delay the first window.
// The application ends it.
void StartCom();
