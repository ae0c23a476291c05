#!/usr/bin/env node
// The demo services for `scripts/run --demo`: a backend, game host, site, game
// downloads and event bridge on the fixed loopback ports of ports.mjs.
//   node tools/demo-services/main.mjs [--games <folder>] [--large-mib <n>] [--rate-kib <n>] [--live-rate <n>] [--any-ports]
// --live-rate: the event bridge's live events a second (default one every 3 s; 0: none)
// --any-ports takes free ports instead of the fixed ones (a build whose hosts are
// compiled in cannot reach them; for trying the services by hand). Stops on
// SIGINT or SIGTERM.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { PORTS } from './ports.mjs';
import { startDemoServices } from './services.mjs';

const here = dirname(fileURLToPath(import.meta.url));

/** The launcher's own version, so the release feed offers nothing newer and the start gate passes. */
function launcherVersion() {
  const header = readFileSync(join(here, '..', '..', 'src', 'config', 'app_config.hpp'), 'utf8');
  const match = /kVersion = "([^"]+)"/.exec(header);
  if (!match) throw new Error('src/config/app_config.hpp names no kVersion');
  return match[1];
}

const { values } = parseArgs({
  options: {
    games: { type: 'string' },
    'large-mib': { type: 'string', default: '40' },
    'rate-kib': { type: 'string', default: '3072' },
    'live-rate': { type: 'string' },
    'any-ports': { type: 'boolean', default: false },
  },
});

const ports = values['any-ports'] ? Object.fromEntries(Object.keys(PORTS).map((name) => [name, 0])) : PORTS;
const stamp = () => new Date().toISOString().slice(11, 19);

let demo;
try {
  demo = await startDemoServices({
    ports,
    gamesFolder: values.games,
    largeBytes: Number(values['large-mib']) * 1024 * 1024,
    rateBytesPerSecond: Number(values['rate-kib']) * 1024,
    ...(values['live-rate'] !== undefined && { eventsPerSecond: Number(values['live-rate']) }),
    launcherVersion: launcherVersion(),
    log: (line) => console.log(`[${stamp()}] ${line}`),
  });
} catch (error) {
  console.error(`demo services: ${error.message}`);
  process.exit(1);
}

const width = Math.max(...Object.keys(demo.urls).map((name) => name.length));
console.log('Zolvex demo services (127.0.0.1 only):');
for (const [name, url] of Object.entries(demo.urls)) console.log(`  ${name.padEnd(width)}  ${url}`);
console.log('Phone sign-in: any number of 8 or more digits, code 123456.');
console.log(`Publish Ember Run 1.1 with its patch: curl -X POST ${demo.urls.control}/publish-update`);
console.log(`Make every game start end with exit code 3: curl -X POST ${demo.urls.control}/game-exit/3 (…/game-exit/none: run again)`);
console.log('Ready.');

let stopping = false;
const stop = async () => {
  if (stopping) return;
  stopping = true;
  await demo.close();
  process.exit(0);
};
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
