"""The Debian package, as a player's machine takes it: built with CPack, checked by lintian,
installed with apt-get, started from /usr/bin/pimbleton until the splash shows, then removed
without a file of it left behind."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

import pimdriver

PACKAGE = "pimbleton"
# The desktop id is CMake's PIMBLETON_APP_ID, which ctest hands over.
APP_ID = os.environ.get("PIMBLETON_APP_ID")
if not APP_ID:
    raise SystemExit("PIMBLETON_APP_ID is not set: run this test through ctest")
INSTALLED = "/usr/bin/pimbleton"


def run(*command, **kw):
    r = subprocess.run(command, capture_output=True, text=True,
                       env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"}, **kw)
    assert r.returncode == 0, f"{' '.join(command)} failed:\n{r.stdout}{r.stderr}"
    return r.stdout


def can_install_packages():
    """Root (or a container's root) with Debian's tools; anything else skips, saying why."""
    for tool in ("dpkg", "apt-get", "cpack"):
        if not shutil.which(tool):
            return f"{tool} is not available"
    if os.geteuid() != 0:
        return "installing a package needs root"
    if subprocess.run(["dpkg", "-s", PACKAGE], capture_output=True).returncode == 0:
        return f"a {PACKAGE} package is installed already; this test leaves the player's own alone"
    return None


def build_package(out):
    config = os.path.join(os.path.abspath(pimdriver.BUILD), "CPackConfig.cmake")
    assert os.path.isfile(config), f"no {config}: the build was not configured"
    run("cpack", "--config", config, "-G", "DEB", "-B", out)
    debs = glob.glob(os.path.join(out, f"{PACKAGE}_*_amd64.deb"))
    assert len(debs) == 1, f"expected one {PACKAGE}_<version>_amd64.deb, found {os.listdir(out)}"
    return debs[0]


def check_lintian(deb):
    if not shutil.which("lintian"):
        print("note: lintian is not installed; the package was not checked by it")
        return
    r = subprocess.run(["lintian", "--fail-on", "error", deb], capture_output=True, text=True)
    print(r.stdout + r.stderr)
    assert r.returncode == 0, "lintian reports errors:\n" + r.stdout + r.stderr


def owned_paths():
    """What dpkg says the package put on the machine: its files, and its folders nobody else uses."""
    listed = [p for p in run("dpkg", "-L", PACKAGE).splitlines() if p.startswith("/") and p != "/."]
    files = [p for p in listed if not os.path.isdir(p) or os.path.islink(p)]
    own_dirs = [p for p in listed if os.path.isdir(p) and os.path.basename(p) == PACKAGE]
    return files + own_dirs


def starts_installed():
    with pimdriver.Game() as g:
        g.executable = INSTALLED
        p = g.start()
        g.wait_splash(timeout=30)
        assert p.poll() is None, "the installed program ended"


def test():
    why = can_install_packages()
    if why:
        print(f"SKIP: {why}")
        sys.exit(77)
    out = tempfile.mkdtemp(prefix="pimbleton-package-")
    installed = False
    try:
        deb = build_package(out)
        check_lintian(deb)
        run("apt-get", "install", "-y", "--no-install-recommends", deb)
        installed = True
        paths = owned_paths()
        assert INSTALLED in paths, f"{INSTALLED} is not in the package: {paths}"
        for expected in ("/usr/share/doc/pimbleton/LICENSE", "/usr/share/doc/pimbleton/copyright",
                         f"/usr/share/applications/{APP_ID}.desktop",
                         f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                         f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                         *(f"/usr/share/pimbleton/translations/pimbleton_{language}.qm"
                           for language in os.environ.get("PIMBLETON_LANGUAGES", "de,fr").split(","))):
            assert os.path.exists(expected), f"the package did not install {expected}"
        starts_installed()
        run("apt-get", "purge", "-y", PACKAGE)
        installed = False
        left = [p for p in paths if os.path.lexists(p)]
        assert not left, f"removing the package left: {left}"
    finally:
        if installed:
            subprocess.run(["apt-get", "purge", "-y", PACKAGE], capture_output=True)
        shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    pimdriver.main(test)
