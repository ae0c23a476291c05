// The problem report a user sends to the maker: its body and its one request.

export const REPORT_MESSAGE_MAX = 500;
export const REPORT_DOING_MAX = 1000;
export const REPORT_TIMEOUT_MS = 15_000;
export const REPORT_PATH = '/admin/ingest.php';

export interface ProblemReportInput {
  message: string;
  doing: string;
  gameId: string | null;
  version: string;
  /** The machine id as stored, or null. */
  storedMachineId: string | null;
  userAgent: string;
  /** The LIVE services status text, when there is one. */
  live?: string | null;
  /** The browser's language, when available. */
  lang?: string | null;
}

export interface ProblemReportBody {
  source: 'launcher';
  kind: 'bug';
  gameId: string;
  version: string;
  installId: string;
  message: string;
  detail: { os: string; doing?: string; live?: string; lang?: string };
}

/** The operating system's name from a user-agent text. */
export function osFromUserAgent(userAgent: string): string {
  if (userAgent.includes('Windows')) return 'Windows';
  if (userAgent.includes('Mac OS X') || userAgent.includes('Macintosh')) return 'macOS';
  if (userAgent.includes('Linux')) return 'Linux';
  return 'unknown';
}

/** The stored id without hyphens in lower case when that is exactly 32 hex digits, else "". */
export function installIdOf(stored: string | null): string {
  const compact = (stored ?? '').replace(/-/g, '').toLowerCase();
  return /^[0-9a-f]{32}$/.test(compact) ? compact : '';
}

/** The request body, or null when the trimmed message is empty. */
export function buildProblemReport(input: ProblemReportInput): ProblemReportBody | null {
  const message = input.message.trim().slice(0, REPORT_MESSAGE_MAX);
  if (!message) return null;
  const doing = input.doing.trim().slice(0, REPORT_DOING_MAX);
  return {
    source: 'launcher',
    kind: 'bug',
    gameId: input.gameId ?? '',
    version: input.version ?? '',
    installId: installIdOf(input.storedMachineId),
    message,
    detail: {
      os: osFromUserAgent(input.userAgent),
      ...(doing ? { doing } : {}),
      ...(input.live ? { live: input.live } : {}),
      ...(input.lang ? { lang: input.lang } : {}),
    },
  };
}

export type ReportOutcome = { sent: true } | { sent: false; reason: 'empty' | 'rejected' | 'http' | 'network' };

export interface SendReportDeps {
  fetch: (url: string, init: RequestInit) => Promise<Response>;
  gameHost: string;
  setTimeout?: (run: () => void, ms: number) => unknown;
  clearTimeout?: (handle: unknown) => void;
}

/** Posts the report, cancelled after 15 s; sent only on a 2xx whose body has ok exactly true. */
export async function sendProblemReport(body: ProblemReportBody | null, deps: SendReportDeps): Promise<ReportOutcome> {
  if (!body) return { sent: false, reason: 'empty' };
  const later = deps.setTimeout ?? ((run, ms) => globalThis.setTimeout(run, ms));
  const cancel = deps.clearTimeout ?? ((handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>));
  const abort = new AbortController();
  const timer = later(() => abort.abort(), REPORT_TIMEOUT_MS);
  try {
    const response = await deps.fetch(`${deps.gameHost}${REPORT_PATH}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
      signal: abort.signal,
    });
    let answer: unknown = {};
    try {
      answer = JSON.parse(await response.text());
    } catch {
      answer = {};
    }
    if (response.status < 200 || response.status > 299) return { sent: false, reason: 'http' };
    const ok = typeof answer === 'object' && answer !== null && (answer as { ok?: unknown }).ok === true;
    return ok ? { sent: true } : { sent: false, reason: 'rejected' };
  } catch {
    return { sent: false, reason: 'network' };
  } finally {
    cancel(timer);
  }
}
