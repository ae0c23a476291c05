// The native answers and event payloads the page reads, checked leniently:
// unknown keys are kept, only the fields the page reads are required.
import { z } from './validator';

const count = z.number().finite().nonnegative();

export const InstalledGameSchema = z.looseObject({
  id: z.string(),
  name: z.string(),
  version: z.string(),
  executable: z.string().optional(),
  install_path: z.string().optional(),
  size_on_disk: z.number().optional(),
  installed_at: z.string().optional(),
});
export type InstalledGame = z.infer<typeof InstalledGameSchema>;

export const DriveInfoSchema = z.looseObject({
  path: z.string(),
  label: z.string(),
  free: count,
  total: count,
  removable: z.boolean(),
  base: z.string(),
  usable: z.boolean(),
});
export type DriveInfo = z.infer<typeof DriveInfoSchema>;

export const GameHealthSchema = z.looseObject({
  ok: z.boolean(),
  detail: z.string(),
});
export type GameHealth = z.infer<typeof GameHealthSchema>;

export const VerifyProblemSchema = z.looseObject({
  path: z.string(),
  kind: z.string(),
});

export const VerifyReportSchema = z.looseObject({
  checked: count,
  ok: z.boolean(),
  problems: z.array(VerifyProblemSchema),
  unavailable: z.string().nullable().optional(),
});
export type VerifyReport = z.infer<typeof VerifyReportSchema>;

export const HotkeyResultSchema = z.looseObject({
  action: z.string(),
  accelerator: z.string(),
  error: z.string().nullable(),
});
export type HotkeyResult = z.infer<typeof HotkeyResultSchema>;

export const CreatorStatusSchema = z.looseObject({
  connected: z.boolean(),
  has_key: z.boolean(),
  key_error: z.string().nullable(),
  not_agency: z.boolean(),
});
export type CreatorStatus = z.infer<typeof CreatorStatusSchema>;

export const CreatorResponseSchema = z.looseObject({
  status: z.number(),
  body: z.unknown(),
});
export type CreatorResponse = z.infer<typeof CreatorResponseSchema>;

/** The LIVE status record; the screens that show it read its fields. */
export const LiveStatusSchema = z.looseObject({});
export type LiveStatus = z.infer<typeof LiveStatusSchema>;

export const InstallProgressSchema = z.discriminatedUnion('phase', [
  z.looseObject({ phase: z.literal('downloading'), gameId: z.string(), received: count, total: count, bytesPerSec: count }),
  z.looseObject({ phase: z.literal('verifying'), gameId: z.string() }),
  z.looseObject({ phase: z.literal('extracting'), gameId: z.string(), done: count, total: count }),
  z.looseObject({ phase: z.literal('paused'), gameId: z.string() }),
  z.looseObject({ phase: z.literal('complete'), gameId: z.string() }),
  z.looseObject({ phase: z.literal('failed'), gameId: z.string(), message: z.string().nullable().optional() }),
]);
export type InstallProgress = z.infer<typeof InstallProgressSchema>;

export const UpdateProgressSchema = z.looseObject({
  received: count,
  total: count,
  bytesPerSec: count,
});
export type UpdateProgress = z.infer<typeof UpdateProgressSchema>;
