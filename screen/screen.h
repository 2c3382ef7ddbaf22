#pragma once
// The screen-and-keyboard facility, as the program uses it.
#include "entry_grammar.h"
#include "facility.h"
#include "font.h"
#include "host.h"
#include "keys.h"
#include "number_text.h"
#include "palette.h"
#include "screen_state.h"
