/** Where a map edit lands: a branch's or a sub-branch's name. */
export type MapNodeLocation =
  | { type: 'branch'; branchIndex: number; field: 'name' }
  | { type: 'subbranch'; branchIndex: number; subbranchIndex: number; field: 'name' };

export type LabelEditOutcome = { send: false } | { send: true; nodeLocation: MapNodeLocation; value: string };

const BRANCH_ID = /^branch-(\d+)$/;
const SUBBRANCH_ID = /^branch-(\d+)-sub-(\d+)$/;
/** The "2. " a branch's label shows before its name. */
const BRANCH_NUMBER = /^\d+\.\s*/;

function nameIn(text: string, isBranch: boolean): string {
  const trimmed = text.trim();
  return isBranch ? trimmed.replace(BRANCH_NUMBER, '').trim() : trimmed;
}

/**
 * What committing a label edit sends: the node's new name with its location,
 * or nothing when the name is unchanged, there is no analysis, or the node is
 * a reference or has no branch index.
 */
export function commitNodeLabelEdit(nodeId: string, currentLabel: string, editedText: string, analysisId: string | undefined): LabelEditOutcome {
  const branch = BRANCH_ID.exec(nodeId);
  const sub = SUBBRANCH_ID.exec(nodeId);
  const value = nameIn(editedText, branch !== null);
  if (value === nameIn(currentLabel, branch !== null) || !analysisId) return { send: false };
  if (branch) return { send: true, value, nodeLocation: { type: 'branch', branchIndex: Number(branch[1]), field: 'name' } };
  if (sub) {
    return {
      send: true,
      value,
      nodeLocation: { type: 'subbranch', branchIndex: Number(sub[1]), subbranchIndex: Number(sub[2]), field: 'name' },
    };
  }
  return { send: false };
}
