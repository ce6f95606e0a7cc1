import type { StandinFamily } from './family';

/**
 * The stand-in's in-memory tables, shaped as the service keeps its records.
 * Each route family declares its own tables by adding them to this interface
 * from its tables.ts (`declare module '../../db'`) and creates them in its
 * definition, so a new family adds files and touches nothing shared.
 */
export interface Db {
  /** A new id, unique within this stand-in run. */
  nextId(prefix: string): string;
}

/** Fresh tables of every family, filled with the families' sample data. */
export function createDb(families: readonly StandinFamily[]): Db {
  let counter = 0;
  const core: Pick<Db, 'nextId'> = {
    nextId(prefix) {
      counter += 1;
      return `${prefix}-${counter}`;
    },
  };
  const db = Object.assign(core, ...families.map((family) => family.tables?.() ?? {})) as Db;
  for (const family of families) family.seed?.(db);
  return db;
}
