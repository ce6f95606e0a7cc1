import type { StandinFamily } from '../../family';
import { chatRoutes } from './routes';
import { chatTables } from './tables';

export const chatFamily: StandinFamily = { name: 'chat', tables: chatTables, routes: chatRoutes };
