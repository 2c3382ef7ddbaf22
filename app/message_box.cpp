/*
 * Wraps SDL's message boxes, one that asks Yes or No and one that informs. A nonzero result from
 * SDL means that no box was shown: ask_yes_no then returns none, which the caller can tell from a
 * No, while show_ok prints the text instead.
 */
#include "message_box.h"

#include <cstdio>

namespace app {

namespace {

// SDL writes the id of the pressed button into pressed, so neither id may be -1.
constexpr int kNo = 0;
constexpr int kYes = 1;

}  // namespace

std::optional<bool> ask_yes_no(SDL_Window* parent, const std::string& title,
                               const std::string& message) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
    };
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        parent,
        title.c_str(),
        message.c_str(),
        SDL_arraysize(buttons),
        buttons,
        nullptr,
    };
    int pressed = kNo;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        return std::nullopt;
    // Closing the box without a button gives -1: that is no permission to go on.
    return pressed == kYes;
}

void show_ok(SDL_Window* parent, const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent) != 0)
        std::fprintf(stderr, "%s\n%s\n", title.c_str(), message.c_str());
}

}  // namespace app
