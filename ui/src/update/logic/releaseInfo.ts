// The release information of one launcher version, read from the game host.
import { z } from '../../native/validator';
import type { Fetch } from '../../shared/timedFetch';

export interface ReleaseInfo {
  /** Bytes; 0 when unknown. */
  size: number;
  url: string;
  /** The minisign signature text of the installer. */
  signature: string;
  mandatory: boolean;
}

export const DEFAULT_RELEASE_INFO: Readonly<ReleaseInfo> = Object.freeze({ size: 0, url: '', signature: '', mandatory: true });

/**
 * The platform members this build reads, first present wins: the Linux build's own member,
 * else the Windows one, the same choice the shell's updater makes.
 */
export const PLATFORM_MEMBERS = ['linux-x86_64', 'windows-x86_64'] as const;

const lenient = <T extends z.ZodType>(schema: T) => schema.optional().catch(undefined);
const size = z.number().finite().nonnegative();

const PlatformSchema = z.looseObject({
  url: lenient(z.string()),
  size: lenient(size),
  signature: lenient(z.string()),
  mandatory: lenient(z.boolean()),
});

const ReleaseDocumentSchema = z.looseObject({
  version: lenient(z.string()),
  size: lenient(size),
  mandatory: lenient(z.boolean()),
  platforms: lenient(z.record(z.string(), z.unknown())),
});

/** The address of the release information of a version on the game host. */
export const releaseInfoUrl = (gameHost: string, version: string) =>
  `${gameHost}/api/launcher/latest.json?v=${encodeURIComponent(version)}`;

/** Reads a release document for the asked version; anything unusable gives the defaults. */
export function readReleaseInfo(body: unknown, version: string): ReleaseInfo {
  const parsed = ReleaseDocumentSchema.safeParse(body);
  if (!parsed.success) return { ...DEFAULT_RELEASE_INFO };
  const document = parsed.data;
  if (document.version !== undefined && document.version !== version) return { ...DEFAULT_RELEASE_INFO };
  const member = PLATFORM_MEMBERS.map((name) => document.platforms?.[name]).find((value) => value !== undefined);
  const platform = member === undefined ? undefined : PlatformSchema.safeParse(member).data;
  const mandatory = platform?.mandatory ?? document.mandatory;
  return {
    size: platform?.size ?? document.size ?? 0,
    url: platform?.url ?? '',
    signature: platform?.signature ?? '',
    mandatory: mandatory !== false,
  };
}

/** GETs the release information of a version, bypassing the cache; a failure of any kind gives the defaults. */
export async function fetchReleaseInfo(version: string, gameHost: string, fetcher: Fetch): Promise<ReleaseInfo> {
  try {
    const response = await fetcher(releaseInfoUrl(gameHost, version), { cache: 'no-store' });
    if (response.status < 200 || response.status > 299) return { ...DEFAULT_RELEASE_INFO };
    return readReleaseInfo(await response.json(), version);
  } catch {
    return { ...DEFAULT_RELEASE_INFO };
  }
}
