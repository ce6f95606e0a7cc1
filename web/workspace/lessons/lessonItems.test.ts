import { describe, expect, it } from 'vitest';
import type { MemorySections } from '../../foundation/records';
import { buildLessonItems, lessonProgress } from './lessonItems';

const branches = (n: number) => Array.from({ length: n }, (_, i) => ({ name: `Branch ${i}` }));
const post = (id: string, type: string) => ({ id, type, title: id, content: `${id} text` });

describe('buildLessonItems', () => {
  it('lists custom exercises, then diagrams, then lessons across branches, without the audience posts', () => {
    const memory: MemorySections = {
      branch_0: { memoryId: 'm0', learningStatus: 'Learned', signalUsefulness: 'Useful', posts: [post('l0', 'lesson'), post('c0', 'custom'), post('i0', 'icp')] },
      branch_1: { memoryId: 'm1', posts: [post('d1', 'diagram'), post('p1', 'icp_pitch')] },
    };
    const items = buildLessonItems(branches(2), memory, {});
    expect(items.map((item) => item.post.id)).toEqual(['c0', 'd1', 'l0']);
    expect(items[0]).toMatchObject({ branchIndex: 0, memoryId: 'm0', learningStatus: 'Learned', signalStrength: 'Useful' });
    expect(items[1]).toMatchObject({ branchIndex: 1, memoryId: 'm1', learningStatus: 'New', signalStrength: null });
  });

  it('keeps equal kinds in branch order, other kinds last, and merges the exercise lists after the posts', () => {
    const memory: MemorySections = {
      branch_0: { posts: [post('n0', 'news'), post('c0', 'custom')] },
      branch_1: { posts: [post('c1', 'custom')] },
    };
    const exercises = { branch_0: [{ ...post('e0', 'custom'), branchId: 'branch_0' }] };
    expect(buildLessonItems(branches(2), memory, exercises).map((item) => item.post.id)).toEqual(['c0', 'e0', 'c1', 'n0']);
  });

  it('gives a branch without memory no items, and a section without a memory id an empty one', () => {
    const items = buildLessonItems(branches(2), { branch_1: { posts: [post('l1', 'lesson')] } }, {});
    expect(items).toHaveLength(1);
    expect(items[0].memoryId).toBe('');
  });
});

describe('lessonProgress', () => {
  it('counts every item of a learned branch: 4 of 5 fill 80 %', () => {
    const memory: MemorySections = {
      branch_0: { learningStatus: 'Learned', posts: [post('a', 'lesson'), post('b', 'lesson')] },
      branch_1: { learningStatus: 'Learned', posts: [post('c', 'lesson'), post('d', 'lesson')] },
      branch_2: { learningStatus: 'New', posts: [post('e', 'lesson')] },
    };
    expect(lessonProgress(buildLessonItems(branches(3), memory, {}))).toEqual({ learned: 4, total: 5, percent: 80 });
  });

  it('fills 5 % with no items, and with none learned', () => {
    expect(lessonProgress([])).toEqual({ learned: 0, total: 0, percent: 5 });
    expect(lessonProgress(buildLessonItems(branches(1), { branch_0: { posts: [post('a', 'lesson')] } }, {})).percent).toBe(5);
  });
});
