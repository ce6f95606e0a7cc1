import { randomBytes } from 'node:crypto';
import { StandinState } from './state';

/** The request header naming the world a request belongs to; without it a request is the default world's. */
export const WORLD_HEADER = 'x-standin-world';

/**
 * The stand-in's worlds, each a complete state of its own (accounts and
 * their tokens, the tables with the sample data, scripts, the request log,
 * the progress streams). The default world answers every request that names
 * none: the local demo, the window tests. A test makes a world of its own,
 * names it on each of its requests and deletes it at its end, so no test
 * sees another's data, scripts or requests.
 */
export class Worlds {
  readonly default: StandinState;
  private readonly made = new Map<string, StandinState>();

  constructor(private readonly progressStepMs: number) {
    this.default = new StandinState(progressStepMs);
  }

  /** A fresh world with the sample data; returns its id. */
  create(): string {
    const id = `world-${randomBytes(6).toString('hex')}`;
    this.made.set(id, new StandinState(this.progressStepMs));
    return id;
  }

  /** The world a request names (the default one for none); null for a world that does not exist (any more). */
  find(id: string | undefined): StandinState | null {
    if (id === undefined || id === '') return this.default;
    return this.made.get(id) ?? null;
  }

  /** Ends the world's open answers and forgets it; false when there was none by that id. */
  delete(id: string): boolean {
    const world = this.made.get(id);
    if (!world) return false;
    this.made.delete(id);
    world.close();
    return true;
  }

  closeAll(): void {
    for (const id of [...this.made.keys()]) this.delete(id);
    this.default.close();
  }
}
