// The Python that runs the page's font scripts: Debian's python3 carries
// python3-fonttools; another python3 first in PATH may not.
import { existsSync } from 'node:fs';

export const PYTHON = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
