#pragma once

// Our own accessible interfaces, in place of Qt's where Qt's trip screen readers up. Installed
// once, before the first widget is asked for its interface.
void InstallAccessibleInterfaces();
