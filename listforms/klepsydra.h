// The hourglass guard: shows the hourglass cursor for its lifetime and restores the
// previous cursor on every path out of the scope.
#pragma once

class KlepsydrKursor {
  public:
    KlepsydrKursor();
    ~KlepsydrKursor();
    KlepsydrKursor(const KlepsydrKursor&) = delete;
    KlepsydrKursor& operator=(const KlepsydrKursor&) = delete;

  private:
    int poprzedni_;
};
