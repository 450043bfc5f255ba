"""The statistics and information windows from the menus, and the bank from the Town Centre,
on the real executable."""
import pimdriver
from pimdriver import K, S


def menus(g, main):
    # Actions > Pimble Statistics
    g.key(main, "alt+a", "s")
    g.wait_window(" Pimble Statistics")
    # File > Game Information
    g.key(main, "alt+f", "g")
    g.wait_window(" Information...")


def bank(g, main):
    # Actions > Town Map, then a click on the middle of the bank on the map.
    g.key(main, "alt+a", "o")
    town = g.wait_window(" Welcome to the Town Centre")
    g.click_twips(town, 2520 + 735 / 2, 4800 + 855 / 2)
    g.wait_window(" Welcome to the LOCAL BANK")


def test():
    with pimdriver.Game(store={S.Statistics: {K.Funds: "250", K.Happiness: "80"}}) as g:
        main = g.start_and_enter()
        menus(g, main)
        bank(g, main)
        assert g.processes[0].poll() is None, "the game ended"


if __name__ == "__main__":
    pimdriver.main(test)
