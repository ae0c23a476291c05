// A small WebDriver client over plain HTTP (fetch), for WebKit's WebKitWebDriver.
//   const driver = await startDriver({ env });                // the driver on a free port
//   const session = await driver.newSession({ binary, args }); // starts the browser binary
//   const el = await session.find(`button`, 'Send code');     // first visible match
//   await session.click(el); await session.type(el, 'text');
//   await session.waitFor(() => document.title === 'x');        // polls a page function
//   await session.screenshot(path); await session.close(); await driver.stop();
// Elements are found by running a small finder in the page (visible elements,
// matched by their text, aria-label or label), then driven through the driver's
// own element commands, so clicks and key presses are real input events.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
/** WebDriver's codes of special keys. */
export const KEYS = { escape: '\uE00C', enter: '\uE007', control: '\uE009' };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

export class WebDriverError extends Error {
  constructor(method, path, status, value) {
    super(`${method} ${path}: ${status} ${value?.error ?? ''} ${value?.message ?? JSON.stringify(value)}`);
    this.code = value?.error;
  }
}

/**
 * A page that is loading or re-rendering under a script may fail one run of it
 * ("unknown error" while its document is replaced, a stale element): a poll goes on.
 */
function retryWhenTransient(error) {
  if (error.code === 'unknown error' || error.code === 'stale element reference') return null;
  throw error;
}

async function call(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    // No driver command takes a minute; a hung one fails the step instead of the whole test's limit.
    signal: AbortSignal.timeout(60_000),
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  const value = text ? JSON.parse(text).value : null;
  if (!response.ok) throw new WebDriverError(method, path, response.status, value);
  return value;
}

/**
 * Starts WebKitWebDriver on a free loopback port with `env` (the browser it
 * launches inherits that environment) and waits until it answers /status.
 */
export async function startDriver({ env = process.env, binary = 'WebKitWebDriver', log = () => {} } = {}) {
  const port = await freePort();
  const child = spawn(binary, [`--port=${port}`, '--host=local'], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let exited = null;
  child.on('exit', (code, signal) => { exited = { code, signal }; });
  child.stdout.on('data', (chunk) => log(String(chunk)));
  child.stderr.on('data', (chunk) => log(String(chunk)));
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; tries += 1) {
    if (exited) throw new Error(`${binary} ended at start (${JSON.stringify(exited)})`);
    try {
      const status = await call(base, 'GET', '/status');
      if (status?.ready !== false) break;
    } catch (error) {
      if (tries > 100) throw error;
    }
    await sleep(100);
  }
  return {
    url: base,
    pid: child.pid,
    /** Starts `binary` with `args` under automation and opens a session on its main view. */
    async newSession({ binary: browser, args = [] }) {
      const value = await call(base, 'POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browser, args } } },
      });
      return new Session(base, value.sessionId);
    },
    async stop() {
      if (exited) return;
      child.kill('SIGTERM');
      for (let i = 0; i < 50 && !exited; i += 1) await sleep(100);
      if (!exited) child.kill('SIGKILL');
    },
  };
}

// Runs in the page: the first visible element matching `selector` whose text,
// aria-label, title, placeholder or label text is `name` (a string: exact after
// trimming; a {regex} source: a match; null: any). With `near`, the match whose
// closest ancestor holding the text `near` is the closest one (a button of one card).
const FINDER = `
  const [selector, name, isRegex, near] = arguments;
  const visible = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
  const clean = (text) => (text ?? '').replace(/\\s+/g, ' ').trim();
  const matches = (text) => (isRegex ? new RegExp(name).test(clean(text)) : clean(text) === name);
  const names = (el) => {
    const out = [el.getAttribute('aria-label'), el.getAttribute('title'), el.getAttribute('placeholder'), el.innerText ?? el.textContent];
    for (const label of el.labels ?? []) out.push(label.innerText);
    const by = el.getAttribute('aria-labelledby');
    if (by) out.push(by.split(/\\s+/).map((id) => document.getElementById(id)?.innerText ?? '').join(' '));
    return out;
  };
  const distance = (el) => {
    let depth = 0;
    for (let at = el; at; at = at.parentElement, depth += 1) if ((at.innerText ?? '').includes(near)) return depth;
    return Infinity;
  };
  let best = null;
  let bestDistance = Infinity;
  for (const el of document.querySelectorAll(selector)) {
    if (!visible(el) || (name !== null && !names(el).some(matches))) continue;
    if (near === null) return el;
    const d = distance(el);
    if (d < bestDistance) { best = el; bestDistance = d; }
  }
  return best;
`;

// Runs in the page: a one-pixel mark whose colour (alpha 1/255 or 2/255) changes every 50 ms,
// so the page keeps painting until STOP_PAINTING takes it out.
const KEEP_PAINTING = `
  if (window.__zlPaintMark) return;
  const mark = document.createElement('div');
  mark.setAttribute('aria-hidden', 'true');
  mark.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;pointer-events:none;z-index:2147483647';
  document.body.append(mark);
  let odd = false;
  const timer = setInterval(() => {
    odd = !odd;
    mark.style.background = odd ? 'rgba(0,0,0,0.004)' : 'rgba(0,0,0,0.008)';
  }, 50);
  window.__zlPaintMark = { mark, timer };
`;
const STOP_PAINTING = `
  const paint = window.__zlPaintMark;
  if (!paint) return;
  clearInterval(paint.timer);
  paint.mark.remove();
  delete window.__zlPaintMark;
`;

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  command(method, path, body) {
    return call(this.base, method, `/session/${this.id}${path}`, body);
  }

  /** Runs `fn` (a function or a function body) in the page with `args`; answers its value. */
  execute(fn, ...args) {
    const script = typeof fn === 'function' ? `return (${fn}).apply(null, arguments);` : fn;
    return this.command('POST', '/execute/sync', { script, args });
  }

  /** The first visible element matching `selector` named `name` (see FINDER), or null. */
  async query(selector, name = null, { near = null } = {}) {
    const regex = name instanceof RegExp;
    const found = await this.execute(FINDER, selector, regex ? name.source : name, regex, near);
    return found ? found[ELEMENT] : null;
  }

  /** Waits until query() finds the element; answers its id. Options: near, timeout. */
  async find(selector, name = null, { timeout = 20_000, near = null } = {}) {
    let found = null;
    const attempt = () => this.query(selector, name, { near }).catch(retryWhenTransient);
    await this.until(async () => (found = await attempt()), {
      timeout, what: `${selector} named ${name}${near ? ` near ${near}` : ''}`,
    });
    return found;
  }

  /** Polls `check` (an async function here) until it answers something truthy; answers that. */
  async until(check, { timeout = 20_000, interval = 150, what = String(check) } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
      await sleep(interval);
    }
  }

  /** Polls `check` until it has held (answered truthy at every poll) for `hold` ms. */
  async steady(check, { hold = 1000, interval = 100, ...options } = {}) {
    let since = null;
    await this.until(async () => {
      if (!(await check())) {
        since = null;
        return false;
      }
      since ??= Date.now();
      return Date.now() - since >= hold;
    }, { interval, ...options });
  }

  /** Polls a page function until it answers something truthy; answers that value. */
  waitFor(fn, { args = [], ...options } = {}) {
    return this.until(() => this.execute(fn, ...args).catch(retryWhenTransient), { what: String(fn), ...options });
  }

  /** Waits until the page's visible text holds `text` (a string or a RegExp). */
  waitForText(text, options = {}) {
    const regex = text instanceof RegExp;
    return this.waitFor(
      (needle, isRegex) => (isRegex ? new RegExp(needle).test(document.body.innerText) : document.body.innerText.includes(needle)),
      { args: [regex ? text.source : text, regex], what: `the text ${text}`, ...options },
    );
  }

  /**
   * Keeps every text that appears in the page from now on, so a short-lived toast is still
   * seen when the machine is slow to answer the next poll (see waitForTextSeen).
   */
  watchTexts() {
    return this.execute(() => {
      const seen = (window.__zlSeenTexts = []);
      const keep = (node) => {
        const text = node.nodeType === Node.TEXT_NODE ? node.textContent : node.innerText;
        if (text && text.trim()) seen.push(text);
      };
      window.__zlTextWatch?.disconnect();
      window.__zlTextWatch = new MutationObserver((records) => {
        for (const record of records) {
          if (record.type === 'characterData') keep(record.target);
          for (const node of record.addedNodes) keep(node);
        }
      });
      window.__zlTextWatch.observe(document.body, { childList: true, subtree: true, characterData: true });
    });
  }

  /** Waits until `text` is in the page or appeared since watchTexts(). */
  waitForTextSeen(text, options = {}) {
    return this.waitFor(
      (needle) => document.body.innerText.includes(needle) || (window.__zlSeenTexts ?? []).some((t) => t.includes(needle)),
      { args: [text], what: `the text ${text} (now or since watchTexts)`, ...options },
    );
  }

  /**
   * Finds a visible element of `selector` whose text ends with `ending` and clicks it inside the
   * page in the same step: for the second press of a two-press button, whose first press holds only a few
   * seconds, where a driver's find and click can take longer than that on a loaded machine.
   */
  clickInPage(selector, ending, options = {}) {
    return this.waitFor((sel, end) => {
      const button = [...document.querySelectorAll(sel)].find(
        (el) => el.getClientRects().length > 0 && (el.innerText ?? '').replace(/\s+/g, ' ').trim().endsWith(end),
      );
      if (!button) return false;
      button.click();
      return true;
    }, { args: [selector, ending], what: `${selector} ending with ${ending}`, ...options });
  }

  /** The text of the closest ancestor of element `id` that holds the text `near`. */
  textAround(id, near) {
    return this.execute((el, needle) => {
      for (let at = el; at; at = at.parentElement) if ((at.innerText ?? '').includes(needle)) return at.innerText;
      return '';
    }, this.ref(id), near);
  }

  /** The page's visible text. */
  text() {
    return this.execute(() => document.body.innerText);
  }

  /** An element id as a script argument. */
  ref(id) {
    return { [ELEMENT]: id };
  }

  element(id, method, path, body) {
    return this.command(method, `/element/${id}${path}`, body);
  }

  click(id) {
    return this.element(id, 'POST', '/click', {});
  }

  async type(id, text) {
    await this.element(id, 'POST', '/clear', {});
    await this.element(id, 'POST', '/value', { text });
  }

  /**
   * Types into a field as a person does: clicks it, selects all, types `text` key by key and
   * presses Enter. A number field keeps what is typed and stores it on Enter; the driver's
   * own clear leaves the field, which would store (or refuse) the empty text first.
   */
  async typeAndEnter(id, text) {
    await this.click(id);
    const tap = (value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }];
    const keys = [{ type: 'keyDown', value: KEYS.control }, ...tap('a'), { type: 'keyUp', value: KEYS.control }, ...[...text].flatMap(tap), ...tap(KEYS.enter)];
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keys }] });
    await this.command('DELETE', '/actions');
  }

  attribute(id, name) {
    return this.element(id, 'GET', `/attribute/${encodeURIComponent(name)}`);
  }

  /** Presses and releases one key (a character, or a WebDriver key code such as KEYS.escape). */
  async press(key) {
    await this.command('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }],
    });
    await this.command('DELETE', '/actions');
  }

  /** Finds `selector` named `name` (options as find()) and clicks it. */
  async clickOn(selector, name, options) {
    await this.click(await this.find(selector, name, options));
  }

  /** The handle of the window the session's commands go to. */
  windowHandle() {
    return this.command('GET', '/window');
  }

  /** The handles of every window the driver can reach (the launcher's main and mini windows). */
  windowHandles() {
    return this.command('GET', '/window/handles');
  }

  /** Sends the session's further commands to the window `handle`. */
  switchToWindow(handle) {
    return this.command('POST', '/window', { handle });
  }

  /**
   * Saves a PNG of the window's page (the driver's screenshot of the top-level browsing context).
   * WebKit takes it after the page's next paint, and a page with nothing to redraw does not paint:
   * a still page (the mini panel at rest) would never answer, and the session's later commands
   * would wait behind it. While the screenshot is on its way, a mark of one pixel in a corner
   * changes its all but transparent colour, so the page paints.
   */
  async screenshot(path) {
    await this.execute(KEEP_PAINTING).catch(() => {});
    try {
      const base64 = await this.command('GET', '/screenshot');
      writeFileSync(path, Buffer.from(base64, 'base64'));
    } finally {
      await this.execute(STOP_PAINTING).catch(() => {});
    }
  }

  /** Ends the session; the driver stops the browser it started. */
  async close() {
    await call(this.base, 'DELETE', `/session/${this.id}`).catch(() => {});
  }
}
