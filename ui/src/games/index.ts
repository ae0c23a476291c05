// What other areas may use of the games area.
export { isDownloadable, toInstallManifest } from './logic/catalogue';
export { parseCatalogue } from './logic/catalogueSchema';
export { remainingSeconds } from './logic/format';
export type { CatalogueGame, DownloadEntry } from './logic/types';
export type { GamesWindowState } from './gamesPart';
export { useGamesServices } from './useGames';
