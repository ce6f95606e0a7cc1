import { useEffect, useRef, useState } from 'react';
import type { Space } from '../../foundation/records';
import { checkRows, rowsFromSpace, UNCHECKED, type DuplicateMarker, type EditorRow, type ProbeRequest } from './editorRows';
import { isEditorLinkAccessible } from './linkProbe';

/** How long a checked row waits before its link is probed. */
export const PROBE_DELAY_MS = 500;

type PendingCheck = 'all' | 'unchecked' | null;

interface ProbeBatch {
  id: number;
  rows: ProbeRequest[];
}

let lastKey = 0;
const nextKey = () => `row-${++lastKey}`;

/**
 * The editor's link rows and their checks. Rows are checked when their number
 * changes or an address was edited (then all of them, else only those not yet
 * valid), and whenever they are refilled from the space. A probe's answer goes
 * to the row it was started for, found by key, and only while that row still
 * holds the probed address; removed rows and older edits are left alone.
 */
export function useEditorRows(space: Space) {
  const [rows, setRows] = useState<EditorRow[]>([]);
  const [marker, setMarker] = useState<DuplicateMarker | null>(null);
  const [pending, setPending] = useState<PendingCheck>(null);
  const [shownSpace, setShownSpace] = useState<Space | null>(null);

  if (space !== shownSpace) {
    setShownSpace(space);
    if ((space.resources ?? []).length > 0) {
      setRows(rowsFromSpace(space, nextKey));
      setPending('all');
    }
  }

  // The synchronous part of the checks runs as the render notices them; the probes start from the effect below.
  const [probes, setProbes] = useState<ProbeBatch>({ id: 0, rows: [] });
  if (pending !== null) {
    const { checked, nextMarker, started } = checkRows(rows, marker, pending === 'unchecked');
    setRows(checked);
    setMarker(nextMarker);
    setPending(null);
    if (started.length > 0) setProbes({ id: probes.id + 1, rows: started });
  }

  const scheduled = useRef(0);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (probes.id <= scheduled.current) return;
    scheduled.current = probes.id;
    for (const probe of probes.rows) {
      setTimeout(() => {
        void isEditorLinkAccessible(probe.url).then((isAccessible) => {
          if (!mounted.current) return;
          setRows((now) =>
            now.map((row) =>
              row.key === probe.key && row.url === probe.url ? { ...row, status: { isValid: true, isChecking: false, isAccessible } } : row,
            ),
          );
        });
      }, PROBE_DELAY_MS);
    }
  }, [probes]);

  const countChanged = () => setPending((now) => now ?? 'unchecked');

  return {
    rows,
    marker,
    editTitle: (key: string, title: string) => setRows((now) => now.map((row) => (row.key === key ? { ...row, title } : row))),
    editUrl: (key: string, url: string) => {
      setRows((now) => now.map((row) => (row.key === key ? { ...row, url } : row)));
      setPending('all');
    },
    addRow: () => {
      setRows((now) => [{ key: nextKey(), url: '', title: '', status: UNCHECKED }, ...now]);
      countChanged();
    },
    removeRow: (key: string) => {
      setRows((now) => now.filter((row) => row.key !== key));
      setMarker(null);
      countChanged();
    },
    /** Moves the row at `from` to `to`, as a drag passes over another row. */
    moveRow: (from: number, to: number) =>
      setRows((now) => {
        if (from === to || !now[from] || !now[to]) return now;
        const next = [...now];
        const [moved] = next.splice(from, 1);
        next.splice(to, 0, moved);
        return next;
      }),
  };
}
