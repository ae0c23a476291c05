// The media library the bridge keeps for sound, video and image effects.
import { z } from '../../native/validator';

/** The largest file the page uploads: 50 MiB. */
export const MEDIA_UPLOAD_LIMIT_BYTES = 50 * 1024 * 1024;

export const MEDIA_KINDS = ['audio', 'video', 'image'] as const;
export type MediaKind = (typeof MEDIA_KINDS)[number];

export const MediaItemSchema = z.object({
  id: z.string().min(1),
  name: z.string(),
  kind: z.enum(MEDIA_KINDS),
  file: z.string(),
  mime: z.string().default('application/octet-stream'),
  sizeBytes: z.int().min(0).default(0),
  addedAt: z.int().default(0),
});
export type MediaItem = z.output<typeof MediaItemSchema>;
