"""The playtime window's Magic 8 Ball and the options' window title, on the real executable."""
import pimdriver
from pimdriver import K, S


def ini_text(value):
    """A stored text as the game reads it back (a text with blanks at its ends is quoted)."""
    if len(value) >= 2 and value[0] == value[-1] == '"':
        return value[1:-1]
    return value


def magic_ball(g, main):
    g.key(main, "alt+a", "p")
    play = g.wait_window(" Pimble Playtime!")
    g.click_twips(play, 1080 + 3375 / 2, 570 + 315 / 2)
    g.type(play, "Will it rain tomorrow?")
    g.key(play, "Return")
    # The store reaches the disk about a second after the change.
    g.wait_store(lambda s: s[S.Statistics].get(K.Score) == "13")
    # The same question again is refused and scores nothing.
    g.key(play, "Return")
    g.dismiss_message()
    g.key(play, "ctrl+a")
    g.type(play, "Will Pimble get the job?")
    g.key(play, "Return")
    g.wait_store(lambda s: s[S.Statistics].get(K.Score) == "16")


def title(g, main):
    g.key(main, "alt+f", "o")
    options = g.wait_window(" Pimbleton Options")
    g.click_twips(options, 840 + 2415 / 2, 2880 + 285 / 2)
    g.key(options, "ctrl+a")
    g.type(options, "My Pimble")
    g.click_twips(options, 3480 + 120, 2910 + 90)
    g.dismiss_message()
    assert g.wait_window(" My Pimble") == main
    g.wait_store(lambda s: ini_text(s[S.Startup].get(K.Title, "")) == " My Pimble")


def test():
    with pimdriver.Game(store={S.Statistics: {K.Score: "10", K.Happiness: "80"}}) as g:
        main = g.start_and_enter()
        magic_ball(g, main)
        title(g, main)
        assert g.processes[0].poll() is None, "the game ended"


if __name__ == "__main__":
    pimdriver.main(test)
