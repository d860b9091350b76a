"""What the end-to-end tests share: a data folder of their own, and whole runs of meridox-drive in it."""
import subprocess
import tempfile
import unittest

TITLE = "wait start/tap; click tap"


class DriveTest(unittest.TestCase):
    """A test whose runs of `program` share one fresh data folder, as a player's sessions do."""

    program = None
    title = TITLE

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.data_dir = folder.name

    def play(self, *steps):
        """Starts the application afresh past the title, and gives the lines that it prints."""
        result = subprocess.run([str(self.program), "--lang", "en", "--seed", "1", "--data-dir", self.data_dir],
                                input="\n".join((self.title, *steps)).replace("; ", "\n"),
                                capture_output=True, text=True, check=False, timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr + result.stdout)
        return result.stdout.splitlines()
