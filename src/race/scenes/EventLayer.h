#pragma once
// Which UI layer accepts touches: only the topmost kind of screen can be pressed.
enum class EventLayer {
    Nothing = 0,
    EveryThing = 1,
    UI = 2,
    FirstDialog = 3,
    SecondDialog = 4,
    ThirdDialog = 5,
    FourthDialog = 6,
    Guide = 7,
};
