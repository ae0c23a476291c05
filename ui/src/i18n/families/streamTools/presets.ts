// Stream tools, presets: the presets screen and the streamer paths.
import { family } from '../../dictionary';

export const STREAM_TOOLS_PRESETS = family({ en: {}, ar: {}, tr: {}, es: {}, ru: {}, pt: {} });
