import type { ServerResponse } from 'node:http';
import { Accounts } from './accounts';
import { Scripts, type LoggedRequest } from './control';
import { createDb, type Db } from './db';
import { families } from './families';
import { SAMPLE_ACCOUNTS } from './families/users/seed';
import { ProgressHub } from './progressHub';

/** Everything the stand-in remembers; reset returns it to the sample data. */
export class StandinState {
  accounts!: Accounts;
  db!: Db;
  readonly scripts = new Scripts();
  readonly log: LoggedRequest[] = [];
  readonly progress: ProgressHub;
  /** Answers still being written (streams, held or delayed answers), ended when the state is closed. */
  private readonly open = new Set<ServerResponse>();

  constructor(progressStepMs: number) {
    this.progress = new ProgressHub(progressStepMs);
    this.reset();
  }

  reset(): void {
    this.accounts = new Accounts([...SAMPLE_ACCOUNTS, ...families.flatMap((family) => family.accounts ?? [])]);
    this.db = createDb(families);
    this.scripts.clear();
    this.log.length = 0;
    this.progress.stop();
  }

  /** Keeps an answer until it is sent or its connection closes. */
  track(res: ServerResponse): void {
    this.open.add(res);
    res.once('close', () => this.open.delete(res));
  }

  /** Stops every run and ends every answer still open: nothing of this state answers again. */
  close(): void {
    this.progress.stop();
    for (const res of [...this.open]) res.destroy();
    this.open.clear();
  }
}
