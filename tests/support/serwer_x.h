// A private X server with a window manager, for the few tests (and benchmarks) that need
// what only a real desktop does: window frames, and a window manager that places and frames
// windows.
//
// Xvfb chooses a free display number itself, so tests running side by side never share one;
// openbox manages its screen. Every wait is bounded, and both programs stop with the object.
// Window tests of this kind link inw_x_test_main, which starts one before Qt and points
// Qt's xcb platform at it.
#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>

class TSerwerX {
  public:
    TSerwerX() = default;
    ~TSerwerX() { zatrzymaj(); }
    TSerwerX(const TSerwerX&) = delete;
    TSerwerX& operator=(const TSerwerX&) = delete;

    // Starts Xvfb and openbox on it and waits, at most `limit` in all, until openbox has
    // started whole, so that it frames every window shown from then on. False, with the
    // reason in blad(), when a program is missing or does not get ready in time; whatever
    // was started is stopped again then.
    bool uruchom(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Stops openbox and the server (done by the destructor too).
    void zatrzymaj();
    // The display name, ":N", once started.
    const std::string& ekran() const { return ekran_; }
    const std::string& blad() const { return blad_; }

  private:
    bool uruchom_raz(std::chrono::steady_clock::time_point koniec);
    bool nie_udalo_sie(const std::string& powod);
    pid_t xvfb_ = -1, openbox_ = -1;
    bool openbox_skonczyl_ = false; // the last start failed as openbox ended
    std::string ekran_, blad_;
};
