// The game host as the page reaches it: for now the link page of browser sign-in.
// Later areas add their paths to GAME_HOST_ROUTES (catalogue, release feed, ...).
//   start({ port, script, allowOrigin }) → { url, log, script, reset, requests, waitFor, close }
import { PORTS } from '../ports.mjs';
import { CATALOGUE_ROUTES } from './fake-catalogue.mjs';
import { GIFT_LIST_ROUTES } from './fake-gift-list.mjs';
import { startScriptedServer } from './scripted-server.mjs';

export const RELEASE_FEED_PATH = '/api/launcher/latest.json';
/** The problem reports: accepted by default; script {ok false}, a non-JSON body, a 500 or { hang: true }. */
export const REPORT_PATH = '/admin/ingest.php';

export const GAME_HOST_ROUTES = {
  ...CATALOGUE_ROUTES,
  ...GIFT_LIST_ROUTES,
  // The release information: by default a document for the asked version without a download.
  [RELEASE_FEED_PATH]: ({ query }) => ({ json: { version: query.v ?? '', platforms: {} } }),
  [REPORT_PATH]: () => ({ json: { ok: true } }),
  '/link': ({ query }) => ({
    type: 'text/html; charset=utf-8',
    body: `<!doctype html><title>Link</title><p>Link code ${String(query.code ?? '').replace(/[^\w-]/g, '')}</p>`,
  }),
};

export function start({ port = PORTS.gameHost, script = {}, allowOrigin } = {}) {
  return startScriptedServer({ port, routes: GAME_HOST_ROUTES, script, allowOrigin, name: 'fake game host' });
}
