import type { ComponentType } from 'react';
import { FaFilePdf, FaGlobe, FaYoutube } from 'react-icons/fa';
import { ResourceType } from '../../foundation/records';

export interface StarterSuggestion {
  id: string;
  title: string;
  url: string;
  description: string;
  category: string;
  resourceType: ResourceType;
  /** Minutes. */
  estimatedTime: number;
  icon: ComponentType<{ className?: string; 'aria-hidden'?: boolean }>;
}

/** The ready-made first space, in the order it is shown and sent. */
export const starterSuggestions: readonly StarterSuggestion[] = [
  {
    id: 'suggested-2',
    title: 'The 2024 State of AI Report',
    url: 'https://www.stateof.ai/',
    description: 'Comprehensive analysis of AI progress and trends',
    category: 'ai',
    resourceType: ResourceType.WEBPAGE,
    estimatedTime: 30,
    icon: FaGlobe,
  },
  {
    id: 'suggested-3',
    title: 'Attention Is All You Need - Transformer Paper',
    url: 'https://arxiv.org/pdf/1706.03762',
    description: 'The groundbreaking paper that introduced the Transformer architecture',
    category: 'ai',
    resourceType: ResourceType.PDF,
    estimatedTime: 45,
    icon: FaFilePdf,
  },
  {
    id: 'suggested-4',
    title: 'How to Remember Everything You Read',
    url: 'https://youtu.be/O96fE1E-rf8',
    description: 'Proven techniques to improve reading retention and recall',
    category: 'learning',
    resourceType: ResourceType.YOUTUBE,
    estimatedTime: 20,
    icon: FaYoutube,
  },
  {
    id: 'suggested-6',
    title: 'A Lifetime of Lessons: An Evening of Life Advice (4K)',
    url: 'https://youtu.be/ji5_MqicxSo',
    description: 'Hard-won wisdom on work, time and living well, told from the stage',
    category: 'productivity',
    resourceType: ResourceType.YOUTUBE,
    estimatedTime: 60,
    icon: FaYoutube,
  },
];

const CATEGORY_COLORS: Record<string, string> = {
  tech: '#3b82f6',
  productivity: '#10b981',
  learning: '#f59e0b',
  ai: '#8b5cf6',
  design: '#ec4899',
};

export function categoryColor(category: string): string {
  return CATEGORY_COLORS[category] ?? '#6b7280';
}
