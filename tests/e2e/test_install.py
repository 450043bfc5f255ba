"""The game installed into a fresh prefix: launcher, icon and description valid, and the
installed program starts from its installed place as the desktop would start it."""
import os
import shutil
import subprocess
import tempfile

import pimdriver

# The desktop id is CMake's PIMBLETON_APP_ID, which ctest hands over.
APP_ID = os.environ.get("PIMBLETON_APP_ID")
if not APP_ID:
    raise SystemExit("PIMBLETON_APP_ID is not set: run this test with ctest (it takes the id from CMake)")
# The launcher and description as the build wrote them from their templates.
CONFIGURED = os.path.join(os.path.abspath(pimdriver.BUILD), "desktop")


def validate(tool, *args):
    """Runs a validator; a validator that is not installed is noted, not failed."""
    if not shutil.which(tool):
        print(f"note: {tool} is not installed; not checked")
        return
    r = subprocess.run([tool, *args], capture_output=True, text=True)
    assert r.returncode == 0, f"{tool} {' '.join(args)}:\n{r.stdout}{r.stderr}"
    # desktop-file-validate passes with hints; warnings and errors are failures.
    problems = [line for line in (r.stdout + r.stderr).splitlines() if "error:" in line or "warning:" in line]
    assert not problems, f"{tool}: " + "\n".join(problems)


def desktop_entry(path):
    entry = {}
    with open(path) as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def installed_files(prefix):
    cmake = shutil.which("cmake")
    assert cmake, "cmake is needed to install"
    r = subprocess.run([cmake, "--install", os.path.abspath(pimdriver.BUILD), "--prefix", prefix],
                       capture_output=True, text=True)
    assert r.returncode == 0, r.stdout + r.stderr
    files = {
        "binary": os.path.join(prefix, "bin", "pimbleton"),
        "icon": os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg"),
        "desktop": os.path.join(prefix, "share", "applications", APP_ID + ".desktop"),
        "metainfo": os.path.join(prefix, "share", "metainfo", APP_ID + ".metainfo.xml"),
    }
    for what, path in files.items():
        assert os.path.isfile(path), f"no {what} installed at {path}"
    assert os.access(files["binary"], os.X_OK), "the installed program cannot be run"
    return files


def starts_from_prefix(prefix, exec_line):
    """Starts the installed program by the launcher's command, found on the PATH as the
    desktop finds it, until its splash window shows with the game's icon."""
    with pimdriver.Game() as g:
        g.env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + g.env.get("PATH", "")
        log = open(os.path.join(g.dir, "installed.log"), "w")
        p = subprocess.Popen(exec_line.split(), env=g.env, stdout=log, stderr=subprocess.STDOUT,
                             cwd=g.dir)
        g.processes.append(p)
        splash = g.wait_splash(timeout=20)
        assert p.poll() is None, "the installed program ended"
        icon = subprocess.run(["xprop", "-id", splash, "_NET_WM_ICON"], env=g.env, capture_output=True,
                              text=True).stdout if shutil.which("xprop") else ""
        if icon:
            assert "not found" not in icon and "Icon" in icon, "the window carries no icon: " + icon[:200]


def test():
    validate("desktop-file-validate", os.path.join(CONFIGURED, APP_ID + ".desktop"))
    validate("appstreamcli", "validate", "--no-net", os.path.join(CONFIGURED, APP_ID + ".metainfo.xml"))
    prefix = tempfile.mkdtemp(prefix="pimbleton-install-")
    try:
        files = installed_files(prefix)
        validate("desktop-file-validate", files["desktop"])
        validate("appstreamcli", "validate", "--no-net", files["metainfo"])
        entry = desktop_entry(files["desktop"])
        assert entry["Exec"] == "pimbleton", entry
        assert entry["Icon"] == APP_ID, entry
        with open(files["icon"]) as f:
            assert f.read().lstrip().startswith("<svg"), "the installed icon is not an SVG"
        starts_from_prefix(prefix, entry["Exec"])
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


if __name__ == "__main__":
    pimdriver.main(test)
