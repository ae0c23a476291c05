// The repair's dialog and chip, a chunk of their own fetched the first time a repair is shown.
import { laterScreen } from '../shared/laterScreen';

export const repairLayer = laterScreen(() => import('./screens/RepairLayer').then((m) => m.RepairLayer));
