#pragma once
// The windows that later parts of the game filled have headers of their own now; this header stays for
// the files that still include it and brings the last of them, the home screen.

#include "screens/UIMain.h"
