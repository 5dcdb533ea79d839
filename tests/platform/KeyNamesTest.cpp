// Every name the window gives a key is a name the bindings and timelines take.
#include "engine/input/KeyNames.h"

#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/EventTranslator.h"

namespace {

using engine::IsKeyName;
using engine::sdl::EventTranslator;

TEST(KeyNames, EveryKeyOfTheKeyboardHasANameTheGameTakes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    int named = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        // The key the layout puts there, and the key as the keyboard itself names it (what other
        // layouts give the keys that type no character).
        for (SDL_Keycode key : {SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)),
                                static_cast<SDL_Keycode>(SDL_SCANCODE_TO_KEYCODE(scancode))}) {
            const std::string name = EventTranslator::KeyName(key);
            if (name.empty()) continue;
            ++named;
            EXPECT_TRUE(IsKeyName(name)) << "'" << name << "' (scancode " << scancode << ")";
        }
    }
    EXPECT_GT(named, 300);
    // Keys of other layouts type their own characters.
    for (SDL_Keycode key : {SDL_Keycode{0xFC}, SDL_Keycode{0xDF}, SDL_Keycode{0x439}})
        EXPECT_TRUE(IsKeyName(EventTranslator::KeyName(key))) << EventTranslator::KeyName(key);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(KeyNames, WhatNoKeyIsCalledIsRefused) {
    for (const char* name : {"", "nosuchkey", "A", "left  shift", "Space", " ", "\t", "pad z", "f25", "ab",
                             "\xc3", "\xc3\xbc\xc3\xbc", "\xc0\xaf", "\x7f"})
        EXPECT_FALSE(IsKeyName(name)) << "'" << name << "'";
    for (const char* name : {"a", "1", ",", "space", "left shift", "keypad enter", "pad start", "\xc3\xbc"})
        EXPECT_TRUE(IsKeyName(name)) << name;
    EXPECT_EQ(engine::NotAKeyName("left shfit"),
              "'left shfit' is not the name of a key (did you mean left shift?)");
    EXPECT_EQ(engine::NotAKeyName("zzzzzzzzzzzz"), "'zzzzzzzzzzzz' is not the name of a key");
}

}  // namespace
