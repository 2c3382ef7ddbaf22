// The raw X event that says another client destroyed the window, told from the others.
#include <gtest/gtest.h>

#include <SDL_syswm.h>

#include <string>

#include "x_connection.h"

namespace {

// The window that the question is about; kWindow + 1 then serves as some other one.
constexpr unsigned long kWindow = 0x400002;

struct EventCase {
    const char* name;
    SDL_SYSWM_TYPE subsystem;
    int type;
    unsigned long window;
    bool destroys;
};

SDL_SysWMmsg message_of(const EventCase& c) {
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = c.subsystem;
    // A reference into the message, so what is set below is part of the returned value.
    XEvent& event = message.msg.x11.event;
    event.type = c.type;
    // A destroy event carries two windows, the one it was reported to and the one destroyed, so
    // both are set; other events need only the common field.
    if (c.type == DestroyNotify) {
        event.xdestroywindow.event = c.window;
        event.xdestroywindow.window = c.window;
    } else {
        event.xany.window = c.window;
    }
    return message;
}

class RawEvent : public testing::TestWithParam<EventCase> {};

TEST_P(RawEvent, TellsTheDestructionOfTheWindowOnly) {
    const EventCase& c = GetParam();
    // Type, window and subsystem must all match: the last case differs from the first in its
    // subsystem alone and must be refused.
    EXPECT_EQ(app::tells_destruction(message_of(c), kWindow), c.destroys);
}

INSTANTIATE_TEST_SUITE_P(
    Events, RawEvent,
    testing::Values(EventCase{"the_window_destroyed", SDL_SYSWM_X11, DestroyNotify, kWindow, true},
                    // One that SDL replaced, say.
                    EventCase{"another_window_destroyed", SDL_SYSWM_X11, DestroyNotify, kWindow + 1,
                              false},
                    EventCase{"the_window_unmapped", SDL_SYSWM_X11, UnmapNotify, kWindow, false},
                    EventCase{"not_from_x", SDL_SYSWM_UNKNOWN, DestroyNotify, kWindow, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
