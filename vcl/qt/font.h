#pragma once

#include <QFont>

#include "../font.h"

QFont ToQFont(const TFont& font);
