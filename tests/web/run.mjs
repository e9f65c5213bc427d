// Runs the browser tests, or skips them (exit status 77, which CTest counts
// as skipped) when playwright-core or chromium is not installed, saying
// what to install. .ci/run installs both.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
if (!existsSync(join(here, 'node_modules', 'playwright-core'))) {
  console.log('Skipped: playwright-core is missing; install it with: npm ci --prefix tests/web');
  process.exit(77);
}
const { chromiumPath } = await import('./support.mjs');
if (!chromiumPath()) {
  console.log('Skipped: no chromium on PATH (Debian: apt-get install chromium), nor in PLYX_CHROMIUM');
  process.exit(77);
}
const tests = readdirSync(here).filter((name) => name.endsWith('_test.mjs')).sort().map((name) => join(here, name));
const run = spawnSync(process.execPath, ['--test', '--test-concurrency=1', ...tests], { stdio: 'inherit' });
process.exit(run.status ?? 1);
